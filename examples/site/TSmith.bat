images/*.*
applets/Gauge.class
