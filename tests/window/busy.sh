#!/usr/bin/env bash
# Runs a command on two of the processors that it may run on while two compilers, at a lower priority, compile
# again and again there: a player's machine with a build going on, on which the window's events must still
# count at their own moments.
#   busy.sh COMMAND [ARGUMENT ...]
set -euo pipefail

# The processors, from "0-3,8" and the like; the last two of them are shared.
processors=()
IFS=, read -ra ranges <<<"$(taskset -pc $$ | sed 's/.*: //')"
for range in "${ranges[@]}"; do
    for ((processor = ${range%-*}; processor <= ${range#*-}; processor++)); do
        processors+=("$processor")
    done
done
shared=$(IFS=,; echo "${processors[*]: -2}")

# Enough of the standard library that each compilation takes some seconds and much of the memory's bandwidth.
source='#include <map>
#include <regex>
#include <string>
#include <vector>
int main() {
    std::map<std::string, std::vector<std::regex>> patterns;
    patterns["a"].emplace_back("(a|b)*c+");
    return std::regex_match("abc", patterns["a"].front());
}'
busy=()
for _ in 1 2; do
    nice -n 10 taskset -c "$shared" bash -c 'while :; do c++ -O2 -x c++ -o /dev/null -c - <<<"$0" || exit 1; done' \
        "$source" &
    busy+=($!)
done
trap 'kill "${busy[@]}" 2>/dev/null' EXIT
taskset -c "$shared" "$@"
