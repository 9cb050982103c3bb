small.htm
long.htm
