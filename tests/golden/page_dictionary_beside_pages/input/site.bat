a/one.htm
b/two.htm
a/three.htm
