good.htm
bad.htm
