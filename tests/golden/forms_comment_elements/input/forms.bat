config.htm
done.htm
