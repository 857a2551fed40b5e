DIM S$
S$ = "a" + 2
