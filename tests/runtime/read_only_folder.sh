#!/bin/sh
# Makes or removes the read-only folder of the file tests: one list in it, then no writes.
# chmod stops a user; root passes by permissions, so the folder is also made immutable when
# the system lets it.  read_only_folder.sh make|remove FOLDER
set -e
folder=$2
case $1 in
make)
  [ -d "$folder" ] && { chattr -i "$folder" 2>/dev/null || true; chmod u+w "$folder"; rm -rf "$folder"; }
  mkdir -p "$folder"
  printf 'old list\r\n' > "$folder/姓名列表.txt"
  chmod a-w "$folder"
  chattr +i "$folder" 2>/dev/null || true
  ;;
remove)
  [ -d "$folder" ] || exit 0
  chattr -i "$folder" 2>/dev/null || true
  chmod u+w "$folder"
  rm -rf "$folder"
  ;;
esac
