status.htm
plain.htm
