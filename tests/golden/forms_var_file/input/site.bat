Main.htm
settings.var
