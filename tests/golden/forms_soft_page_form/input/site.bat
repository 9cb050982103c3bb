Main.htm
login.htm
