WAIT "x"
