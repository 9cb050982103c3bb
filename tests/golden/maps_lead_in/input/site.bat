Map.htm
Home.htm
