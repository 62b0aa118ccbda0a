# render suites
