Main.htm
vars.var
