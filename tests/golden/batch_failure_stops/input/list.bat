a.gif
missing.gif
c.gif
