CHAIN "no_such_program"
