share.htm
radio.htm
