one.htm
two.gif
three.htm
