# cmake -DFROM=<game folder> -DTO=<game folder> -P CopyGameData.cmake
# Copies a built game's data and sound settings into another game folder,
# never a player's saved game (another test may have one there for a moment).
file(COPY ${FROM}/data/ DESTINATION ${TO}/data
     PATTERN "tally_old.dat*" EXCLUDE
     PATTERN "tally_slot*" EXCLUDE)
file(COPY ${FROM}/allegro.cfg DESTINATION ${TO})
