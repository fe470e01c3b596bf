#!/bin/sh
# Runs a test program with an empty temporary directory of its own, named by TEST_TMPDIR
# (which GoogleTest's TempDir() returns) and TMPDIR, and removes it afterwards: tests that
# write fixture files there may then run in parallel, and in several build trees at once.
dir=$(mktemp -d "${TMPDIR:-/tmp}/drask-test.XXXXXX") || exit 1
TEST_TMPDIR=$dir/ TMPDIR=$dir "$@"
status=$?
rm -rf "$dir"
exit $status
