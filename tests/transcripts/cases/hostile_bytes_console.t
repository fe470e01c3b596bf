# NUL bytes and bytes that are not UTF-8. A line that starts with NUL holds no word and is
# ignored; a NUL after the word ends the line's text, so the argument is missing; other
# bytes are kept as they are and echoed in the message.
# (written by tests/transcripts/make_hostile.py)
...= 'wt> '
<< "\x00\n"
= 'wt> '
<< "\x00sd 5\n"
= 'wt> '
<< "sd\x00 5\n"
> DRASK> search depth 16
= 'wt> '
<< b"\xff\xfe\n"
>> b'Error: unknown command: \xff\xfe'
= 'wt> '
<< b"\xc3\x28 \xa0\xa1\n"
>> b'Error: unknown command: \xc3('
= 'wt> '
<< b"\xe2\x82\n"
>> b'Error: unknown command: \xe2\x82'
= 'wt> '
<< b"\xf0\x9f\x98\x80\xed\xa0\x80\n"
>> b'Error: unknown command: \xf0\x9f\x98\x80\xed\xa0\x80'
= 'wt> '
<< "e2e\x004\n"
> Error: unknown command: e2e
= 'wt> '
<< b"\x80\x81\x82\x83\n"
>> b'Error: unknown command: \x80\x81\x82\x83'
= 'wt> '
<< "sd 7\x00\x00\x00\n"
> DRASK> search depth 7
= 'wt> '
<< "\x01\x02\x03\x7f\n"
>> 'Error: unknown command: \x01\x02\x03\x7f'
= 'wt> '
< sd
> DRASK> search depth 7
= 'wt> '
< quit
eof
