nav.var
Home.htm
Main.htm
