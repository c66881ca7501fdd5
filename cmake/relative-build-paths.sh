#!/bin/sh
# relative-build-paths.sh BUILD_DIR COMMAND...: runs COMMAND with every argument under BUILD_DIR
# (where ninja runs it) made relative. clang takes its precompiled header through -Xclang
# arguments, whose absolute paths the compiler cache keeps in its key as they are; relative, a
# clone in another folder hits what an earlier one compiled.
dir=$1
shift
for arg do
    shift
    case $arg in
    "$dir"/*) arg=${arg#"$dir"/} ;;
    esac
    set -- "$@" "$arg"
done
exec "$@"
