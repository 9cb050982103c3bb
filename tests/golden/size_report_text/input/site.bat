index.htm
setup.htm
