PRINT "café € 中"
