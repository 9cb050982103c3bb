a.htm
b.htm
