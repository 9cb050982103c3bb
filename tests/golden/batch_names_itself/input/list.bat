list.bat
