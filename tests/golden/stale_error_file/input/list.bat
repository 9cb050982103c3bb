a.htm
b.htm
c.htm
