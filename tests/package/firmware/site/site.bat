index.htm
logo.gif
