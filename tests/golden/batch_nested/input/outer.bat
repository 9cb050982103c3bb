img/a.gif

inner.kbf
c.png
