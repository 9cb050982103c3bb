a.gif
b.gif