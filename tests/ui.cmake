# ui suites
