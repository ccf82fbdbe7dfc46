# Sourced by scripts/build, scripts/demo and scripts/test: the one build folder they share.
# $KNT_BUILD_DIR when set; else build/ in the repository; else, where this user may not write the
# repository (a shared read-only clone), a folder of the user's own cache.
knt_build_dir() {
  local root=$1
  if [ -n "${KNT_BUILD_DIR:-}" ]; then
    echo "$KNT_BUILD_DIR"
  elif [ -w "$root" ] || [ -w "$root/build" ]; then
    echo "$root/build"
  else
    echo "${XDG_CACHE_HOME:-$HOME/.cache}/knt-build"
  fi
}
