a.gif
b.gif
c.gif
