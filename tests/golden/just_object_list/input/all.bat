a.gif
b.gif
