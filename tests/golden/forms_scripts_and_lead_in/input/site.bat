scripts.htm
Main.htm
login.htm
