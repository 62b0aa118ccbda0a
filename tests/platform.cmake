# platform suites
