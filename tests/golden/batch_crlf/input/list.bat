a.gif
b
