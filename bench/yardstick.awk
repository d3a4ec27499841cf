BEGIN { FS = "[:,]"; print "graph G {" }
NR == 1 || /^-/ { block++; next }
block == 1 { label[$1] = "\"" $1 "\\nPX=" $2 "\\nPY=" $3 "\"" }
block == 2 { print label[$1] "--" label[$2] ";" }
END { print "}" }
