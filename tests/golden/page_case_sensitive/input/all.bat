style.css
notes.txt
page.html
