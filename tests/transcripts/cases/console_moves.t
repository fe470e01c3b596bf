# "moves" lists the legal moves in generation order with their algebraic text; after
# 1. e4 f6 2. Qh5+ only g6 is legal for Black.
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
> 7. d3
> 8. d4
> 9. e3
> 10. e4
> 11. f3
> 12. f4
> 13. g3
> 14. g4
> 15. h3
> 16. h4
> 17. Na3
> 18. Nc3
> 19. Nf3
> 20. Nh3
= "wt> "
< e2e4
...= "bl> "
< f7f6
...= "wt> "
< d1h5
...= "bl> "
< moves
>
> moves from this position:
> 1. g6
= "bl> "
< quit
eof
