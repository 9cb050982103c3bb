vars.var
home.htm
