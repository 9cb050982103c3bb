a/x.htm
b/x.htm
