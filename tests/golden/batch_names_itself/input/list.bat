a.gif
list.bat
