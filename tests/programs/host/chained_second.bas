PRINT "second";" ";PARAM_NUMBER
