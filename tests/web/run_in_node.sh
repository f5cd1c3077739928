#!/bin/sh
# Runs an emscripten program in node: node 20's fetch breaks emscripten
# 3.1.6's loader.
exec node --no-experimental-fetch "$@"
