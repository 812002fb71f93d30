#!/usr/bin/env bash
# two-games.sh BIN: two games on one vorlapet-server find each other by id, visit, like and follow, and each
# sees the other's room, likes and followers as the server keeps them.
set -euo pipefail
bin=$1
work=$(mktemp -d)
trap '[ -z "${server:-}" ] || kill "$server"; rm -rf "$work"' EXIT
exec 3< <(exec "$bin/vorlapet-server" --db "$work/world.db" --listen 127.0.0.1:0)
server=$!
read -r _ _ url <&3

play() { LANG=C LANGUAGE=en "$bin/vorlapet-drive" --data-dir "$work/$1" --lang en --server "$url" -; }
# Lines that open the player's own list of followers and find NAME there.
followed_by() {
  cat <<END
click menuFriends
wait 1
click editProfile
until myProfile
click myFollowers
until followers
until "$1"
click followers/close
click close
END
}
# The room id on the player's own plate.
room_id() { grep -o '"Room ID [0-9A-Fa-f]*"' | head -1 | tr -d '"' | cut -d' ' -f3; }

# Each takes a name of their own, so that the other's lists can tell them apart.
for game in ann bob; do
  name=${game^}
  play $game <<END >/dev/null
play-to rank 4
play-to room
click menuFriends
wait 1
click editProfile
until myProfile
click myName
click playerNameField
key End
type $name
click playerNameEdit/yes
until not playerNameEdit
expect user.userName "Someone$name"
click close
play-to room
away 0
END
done
# A start with the friends unlocked shows the room to visitors.
ann=$(play ann <<'END' | room_id
play-to room
click menuFriends
wait 1
dump screen
END
)
bob=$(play bob <<'END' | room_id
play-to room
click menuFriends
wait 1
dump screen
END
)
[ -n "$ann" ] && [ -n "$bob" ] && [ "$ann" != "$bob" ]

play ann <<END
play-to follow $bob
play-to visit $bob
expect cached.numberOfSentLikes {"$bob":1}
away 0
END

# Bob sees Ann's like and follow, and answers them in her room.
play bob <<END
play-to room
expect user.likes 1
expect user.follower 1
$(followed_by SomeoneAnn)
click menuFriends
play-to follow $ann
play-to visit $ann
away 0
END

# Ann sees Bob's room among those she follows, with her like in its count, and his follow of her.
play ann <<END
play-to room
expect user.likes 1
expect user.follower 1
$(followed_by SomeoneBob)
wait 1
expect "1/50"
expect "Friends"
click friendList/detail
until profile
expect profileUnfollow
click close
click menuFriends
play-to visit $bob
expect cached.numberOfSentLikes {"$bob":2}
END
echo "Ann ($ann) and Bob ($bob) visited, liked and followed each other"
