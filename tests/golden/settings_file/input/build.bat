logo.gif
dot.tif
