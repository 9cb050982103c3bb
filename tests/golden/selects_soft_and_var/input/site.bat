device.var
soft.htm
Main.htm
