images/*.*
applets/Gauge.class
pages/*.*
