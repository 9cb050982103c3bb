Map.htm
Home.htm
Help.htm
