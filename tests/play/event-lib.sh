# event-lib.sh: sourced by the scripts that play with an event held. `held_content DIR HOLD` fills DIR with the
# content, its files linked, whose title data holds the event HOLD (a JSON object of eventHoldInfo) first.
held_content() {
  local content
  content=$(realpath "$(dirname "${BASH_SOURCE[0]}")/../../content")
  mkdir -p "$1"
  cp -rs "$content"/* "$1"
  rm "$1/backend/title.json"
  sed "s/\"eventHoldInfo\": \[/&$2,/" "$content/backend/title.json" >"$1/backend/title.json"
}
