# The legal-move listing after a search: what the search left behind must not point into
# the list while the moves' texts are composed. After 1. d4 (the depth-1 search's move)
# and 1... d5 White has 27 moves, each once, the bishop, queen and king moves among them.
...= "wt> "
< sd 1
> DRASK> search depth 1
= "wt> "
< go
...= "bl> "
< d7d5
...= "wt> "
< moves
>
> moves from this position:
> 1. a3
> 2. a4
> 3. b3
> 4. b4
> 5. c3
> 6. c4
> 7. e3
> 8. e4
> 9. f3
> 10. f4
> 11. g3
> 12. g4
> 13. h3
> 14. h4
> 15. Nd2
> 16. Na3
> 17. Nc3
> 18. Nf3
> 19. Nh3
> 20. Bd2
> 21. Be3
> 22. Bf4
> 23. Bg5
> 24. Bh6
> 25. Qd2
> 26. Qd3
> 27. Kd2
= "wt> "
< quit
eof
