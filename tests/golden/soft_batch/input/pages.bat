index.htm
style.css
notes.txt
logo.gif
