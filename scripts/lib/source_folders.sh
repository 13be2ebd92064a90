# Sourced by the scripts that check every source file: the folders that hold them.
source_folders=(network files samples model images cli ui tests bench fuzz)
